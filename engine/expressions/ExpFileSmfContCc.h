#pragma once
// Controller curves from phrase-library files: the control changes of
// ContNo in the file, their values scaled by Mag percent (around 64 with
// centred values), laid on the song and added to the values in force (or
// standing alone with replace). ContCc works over a range given by measure
// positions; ContCc2 and ContCc3 around each matched note, from its start
// plus Start to its start plus End (ticks, either may be negative); ContCc3
// then thins the result to one event per Reso ticks. All act in the first
// pass only.
//
// Type bits of ContCc are the curve operation's own (0 snap the range to
// notes, 1 with it the end to a note end, 2 change point at the range end,
// 3 replace, 4 stretch, 5 repeat, 6 centred). ContCc2 and ContCc3 read
// them moved: 0 replace, 1 no initial value at the note's start, 2 change
// point at the range end and restore there the value in force before,
// 3 stretch, 4 repeat, 5 centred.

#include "engine/expressions/ExpFile.h"

class CQuarnWrkBlk;

class CQuarnExpFileSmfContCc : public CQuarnExpFileSmfCont {
public:
    static constexpr const char* kClassName = "CQuarnExpFileSmfContCc";

    CQuarnExpFileSmfContCc(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                           const char* fileName = nullptr, BYTE type = 0, const CQuarnMeas* pMeas = nullptr,
                           const CQuarnMeas* pEndMeas = nullptr, BYTE contNo = 0, WORD mag = 100)
        : CQuarnExpFileSmfCont(pOwner, evntNo, pSrc, fileName, type, pMeas, pEndMeas), m_byContNo(contNo), m_wMag(mag)
    {
    }
    CQuarnExpFileSmfContCc(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc, const char* fileName,
                           BYTE type, const CQuarnMeas* pMeas, DWORD timeW, BYTE contNo, WORD mag)
        : CQuarnExpFileSmfCont(pOwner, evntNo, pSrc, fileName, type, pMeas, timeW), m_byContNo(contNo), m_wMag(mag)
    {
    }
    CQuarnExpFileSmfContCc& operator=(const CQuarnExpFileSmfContCc& other) = default;
    const char* ClassName() const override { return kClassName; }

    BYTE GetContNo() const { return m_byContNo; }
    WORD GetMag() const { return m_wMag; }
    void SetContNo(BYTE no) { m_byContNo = no; }
    void SetMag(WORD mag) { m_wMag = mag; }

    int ConvToWrk() override;
    // In mid work block 0.
    int CreWrkSmfContCc();

private:
    BYTE m_byContNo = 0;
    WORD m_wMag = 100;
};

// What ContCc2 and ContCc3 share; Reso 0 thins nothing.
class CQuarnExpFileSmfContCcNote : public CQuarnExpFileSmfCont {
public:
    static constexpr const char* kClassName = "CQuarnExpFileSmfContCcNote";

    CQuarnExpFileSmfContCcNote(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc,
                               const char* fileName, BYTE type, LONG start, LONG end, BYTE contNo, WORD mag)
        : CQuarnExpFileSmfCont(pOwner, evntNo, pSrc, fileName, type), m_iStart(start), m_iEnd(end),
          m_byContNo(contNo), m_wMag(mag)
    {
    }
    CQuarnExpFileSmfContCcNote& operator=(const CQuarnExpFileSmfContCcNote& other) = default;
    const char* ClassName() const override { return kClassName; }

    LONG GetStart() const { return m_iStart; }
    LONG GetEnd() const { return m_iEnd; }
    BYTE GetContNo() const { return m_byContNo; }
    WORD GetMag() const { return m_wMag; }
    void SetStart(LONG v) { m_iStart = v; }
    void SetEnd(LONG v) { m_iEnd = v; }
    void SetContNo(BYTE no) { m_byContNo = no; }
    void SetMag(WORD mag) { m_wMag = mag; }

protected:
    // Every matched note's range; the file is loaded at the first one.
    int CreWrkNotes(int bInit, WORD reso);
    // One range in the block; the initial-value flag puts the curve's first
    // value at the note's start.
    int CreWrkBlk(CQuarnWrkBlk* pBlk, LONGLONG start, LONGLONG end, LONGLONG noteTime, int bInit,
                  const CQuarnWrkEvntOwnList* pFile, WORD reso);
    // The initial-value flag of the class's parameters.
    int InitFlag() const { return !(GetType() & 0x02) && m_iStart >= 0 ? 1 : 0; }

private:
    LONG m_iStart = 0;
    LONG m_iEnd = 0;
    BYTE m_byContNo = 0;
    WORD m_wMag = 100;
};

class CQuarnExpFileSmfContCc2 : public CQuarnExpFileSmfContCcNote {
public:
    static constexpr const char* kClassName = "CQuarnExpFileSmfContCc2";

    CQuarnExpFileSmfContCc2(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                            const char* fileName = nullptr, BYTE type = 0, LONG start = 0, LONG end = 0,
                            BYTE contNo = 0, WORD mag = 100)
        : CQuarnExpFileSmfContCcNote(pOwner, evntNo, pSrc, fileName, type, start, end, contNo, mag)
    {
    }
    CQuarnExpFileSmfContCc2& operator=(const CQuarnExpFileSmfContCc2& other) = default;
    const char* ClassName() const override { return kClassName; }

    int ConvToWrk() override;
    int CreWrkSmfContCc2(int bInit);
};

class CQuarnExpFileSmfContCc3 : public CQuarnExpFileSmfContCcNote {
public:
    static constexpr const char* kClassName = "CQuarnExpFileSmfContCc3";

    CQuarnExpFileSmfContCc3(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                            const char* fileName = nullptr, BYTE type = 0, LONG start = 0, LONG end = 0,
                            BYTE contNo = 0, WORD mag = 100, WORD reso = 0)
        : CQuarnExpFileSmfContCcNote(pOwner, evntNo, pSrc, fileName, type, start, end, contNo, mag), m_wReso(reso)
    {
    }
    CQuarnExpFileSmfContCc3& operator=(const CQuarnExpFileSmfContCc3& other) = default;
    const char* ClassName() const override { return kClassName; }

    WORD GetReso() const { return m_wReso; }
    void SetReso(WORD reso) { m_wReso = reso; }

    int ConvToWrk() override;
    int CreWrkSmfContCc3(int bInit);

private:
    WORD m_wReso = 0;
};
