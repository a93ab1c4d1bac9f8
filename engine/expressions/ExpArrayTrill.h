#pragma once
// Trills on the first matched note: an optional front ornament (Front 1-3,
// FrontTime ticks from the note's start), the trill proper (the note
// alternating with its upper neighbour every TrillTime ticks) and an
// optional back ornament (Back 1-14, the last BackTime ticks of the note).
// Trill1 takes the neighbours at fixed distances (TrillNote above, whose
// sign picks the note the trill starts on, and |DownNote| below); Trill2
// one scale step above and below in the key signature in effect (Temp,
// UpShift, DownShift as for the diatonic look-up). The first pass makes the
// notes in the expression's own work block, the second deletes the source
// note unless the first failed.
//
// A trill is made whole or not at all: the patterns, TrillTime and a front
// ornament that would leave no room for the trill are checked before any
// note is made, and what a failing step made is taken back.

#include "engine/expressions/ExpArray.h"

class CQuarnWrk;
class CQuarnWrkBlk;
class CQuarnWrkEvnt;

class CQuarnExpArrayTrill : public CQuarnExpArray {
public:
    static constexpr const char* kClassName = "CQuarnExpArrayTrill";

    CQuarnExpArrayTrill(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                        DWORD trillTime = 0, signed char trillNote = 0, signed char downNote = 0, BYTE front = 0,
                        DWORD frontTime = 0, BYTE back = 0, DWORD backTime = 0)
        : CQuarnExpArray(pOwner, evntNo, pSrc), m_ulTrillTime(trillTime), m_cTrillNote(trillNote),
          m_cDownNote(downNote), m_byFront(front), m_ulFrontTime(frontTime), m_byBack(back), m_ulBackTime(backTime)
    {
    }
    CQuarnExpArrayTrill& operator=(const CQuarnExpArrayTrill& other) = default;
    const char* ClassName() const override { return kClassName; }

    DWORD GetTrillTime() const { return m_ulTrillTime; }
    signed char GetTrillNote() const { return m_cTrillNote; }
    signed char GetDownNote() const { return m_cDownNote; }
    BYTE GetFront() const { return m_byFront; }
    DWORD GetFrontTime() const { return m_ulFrontTime; }
    BYTE GetBack() const { return m_byBack; }
    DWORD GetBackTime() const { return m_ulBackTime; }
    void SetTrillTime(DWORD t) { m_ulTrillTime = t; }
    void SetTrillNote(signed char n) { m_cTrillNote = n; }
    void SetDownNote(signed char n) { m_cDownNote = n; }
    void SetFront(BYTE f) { m_byFront = f; }
    void SetFrontTime(DWORD t) { m_ulFrontTime = t; }
    void SetBack(BYTE b) { m_byBack = b; }
    void SetBackTime(DWORD t) { m_ulBackTime = t; }

    // Key, start, gate and velocity of a note-on; 1 for anything else.
    static int CreWrkEvntInfo(const CQuarnWrkEvnt* pEvnt, BYTE* pKey, LONGLONG* pTime, LONGLONG* pGate, BYTE* pVelo);

    int ConvToWrk() override;
    int ConvToWrk2() override { return DelFirstNote(); }
    // The whole figure for the note.
    int CreWrkTrillFrontBack(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvnt* pEvnt, BYTE front,
                             BYTE back);

protected:
    // The neighbours of key for a section starting at time: 0, or the
    // look-up's failure.
    struct Neighbours {
        BYTE upper, lower;
    };
    virtual int GetNeighbours(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, BYTE key, Neighbours* pOut) const;
    // The interval of the trill proper: its sign picks the starting note.
    virtual signed char TrillInterval(const Neighbours& n, BYTE key) const { return m_cTrillNote; }

private:
    int MakeTrill(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvnt* pEvnt, BYTE front, BYTE back);

    DWORD m_ulTrillTime = 0;
    signed char m_cTrillNote = 0;
    signed char m_cDownNote = 0;
    BYTE m_byFront = 0;
    DWORD m_ulFrontTime = 0;
    BYTE m_byBack = 0;
    DWORD m_ulBackTime = 0;
};

class CQuarnExpArrayTrill1 : public CQuarnExpArrayTrill {
public:
    static constexpr const char* kClassName = "CQuarnExpArrayTrill1";
    using CQuarnExpArrayTrill::CQuarnExpArrayTrill;
    CQuarnExpArrayTrill1& operator=(const CQuarnExpArrayTrill1& other) = default;
    const char* ClassName() const override { return kClassName; }
};

class CQuarnExpArrayTrill2 : public CQuarnExpArrayTrill {
public:
    static constexpr const char* kClassName = "CQuarnExpArrayTrill2";

    // TrillNote and DownNote are 1: front ornament 1 starts on the upper
    // neighbour.
    CQuarnExpArrayTrill2(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr,
                         DWORD trillTime = 0, signed char temp = 0, signed char upShift = 0,
                         signed char downShift = 0, BYTE front = 0, DWORD frontTime = 0, BYTE back = 0,
                         DWORD backTime = 0)
        : CQuarnExpArrayTrill(pOwner, evntNo, pSrc, trillTime, 1, 1, front, frontTime, back, backTime), m_cTemp(temp),
          m_cUpShift(upShift), m_cDownShift(downShift)
    {
    }
    CQuarnExpArrayTrill2& operator=(const CQuarnExpArrayTrill2& other) = default;
    const char* ClassName() const override { return kClassName; }

    signed char GetTemp() const { return m_cTemp; }
    signed char GetUpShift() const { return m_cUpShift; }
    signed char GetDownShift() const { return m_cDownShift; }
    void SetTemp(signed char v) { m_cTemp = v; }
    void SetUpShift(signed char v) { m_cUpShift = v; }
    void SetDownShift(signed char v) { m_cDownShift = v; }

protected:
    int GetNeighbours(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, LONGLONG time, BYTE key, Neighbours* pOut) const override;
    signed char TrillInterval(const Neighbours& n, BYTE key) const override;

private:
    signed char m_cTemp = 0;
    signed char m_cUpShift = 0;
    signed char m_cDownShift = 0;
};
