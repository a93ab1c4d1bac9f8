#pragma once
// Turns on the first matched note: its length is cut into equal parts and
// filled with the note, its upper and its lower neighbour in the figure of
// Type. Turn1 to Turn3 take the neighbours at signed distances (UpNote,
// DownNote semitones added to the note), Turn4 to Turn6 one scale step
// above and below in the key signature in effect (Temp, UpShift,
// DownShift). Turn1 and Turn4 offer types 0, 1, 2 and 4, Turn2 and Turn5
// types 0 to 2, Turn3 and Turn6 types 0 and 1. The first pass makes the
// notes in the expression's own work block, the second deletes the source
// note unless the first failed; a figure is made whole or not at all.
// The base itself, which only a binary record makes, changes nothing.

#include "engine/expressions/ExpArray.h"
#include "engine/expressions/QuarnExpNoteFigure.h"

#include <span>

class CQuarnWrk;
class CQuarnWrkBlk;
class CQuarnWrkEvnt;

class CQuarnExpArrayTurn : public CQuarnExpArray {
public:
    static constexpr const char* kClassName = "CQuarnExpArrayTurn";

    CQuarnExpArrayTurn(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, BYTE type = 0,
                       signed char upNote = 0, signed char downNote = 0, signed char temp = 0,
                       signed char upShift = 0, signed char downShift = 0)
        : CQuarnExpArray(pOwner, evntNo, pSrc), m_byType(type), m_cUpNote(upNote), m_cDownNote(downNote),
          m_cTemp(temp), m_cUpShift(upShift), m_cDownShift(downShift)
    {
    }
    CQuarnExpArrayTurn& operator=(const CQuarnExpArrayTurn& other) = default;
    const char* ClassName() const override { return kClassName; }

    BYTE GetType() const { return m_byType; }
    signed char GetUpNote() const { return m_cUpNote; }
    signed char GetDownNote() const { return m_cDownNote; }
    signed char GetTemp() const { return m_cTemp; }
    signed char GetUpShift() const { return m_cUpShift; }
    signed char GetDownShift() const { return m_cDownShift; }
    void SetType(BYTE t) { m_byType = t; }
    void SetUpNote(signed char v) { m_cUpNote = v; }
    void SetDownNote(signed char v) { m_cDownNote = v; }
    void SetTemp(signed char v) { m_cTemp = v; }
    void SetUpShift(signed char v) { m_cUpShift = v; }
    void SetDownShift(signed char v) { m_cDownShift = v; }

    // Key, start, gate and velocity of a note-on (start and gate as
    // unsigned 32-bit values); 1 for anything else.
    static int CreWrkEvntInfo(const CQuarnWrkEvnt* pEvnt, BYTE* pKey, LONGLONG* pTime, LONGLONG* pGate, BYTE* pVelo);

protected:
    struct Offer {
        BYTE type;
        CQuarnExpNoteFigure figure;
    };
    // Figures by semitone distances or diatonic neighbours.
    int ConvToWrkTurn(std::span<const Offer> offers, bool bDiatonic);
    // The figure for the note in the block: 0, or the failing step's code.
    int CreWrkTurn(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnExpNoteFigure& figure, bool bDiatonic);

    static const Offer kOffers14[4];
    static const Offer kOffers25[3];
    static const Offer kOffers36[2];

private:
    BYTE m_byType = 0;
    signed char m_cUpNote = 0;
    signed char m_cDownNote = 0;
    signed char m_cTemp = 0;
    signed char m_cUpShift = 0;
    signed char m_cDownShift = 0;
};

// Neighbours by semitone distances.
class CQuarnExpArrayTurn1 : public CQuarnExpArrayTurn {
public:
    static constexpr const char* kClassName = "CQuarnExpArrayTurn1";
    CQuarnExpArrayTurn1(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, BYTE type = 0,
                        signed char upNote = 0, signed char downNote = 0)
        : CQuarnExpArrayTurn(pOwner, evntNo, pSrc, type, upNote, downNote)
    {
    }
    CQuarnExpArrayTurn1& operator=(const CQuarnExpArrayTurn1& other) = default;
    const char* ClassName() const override { return kClassName; }
    int ConvToWrk() override { return ConvToWrkTurn(kOffers14, false); }
    int ConvToWrk2() override { return DelFirstNote(); }
};

class CQuarnExpArrayTurn2 : public CQuarnExpArrayTurn {
public:
    static constexpr const char* kClassName = "CQuarnExpArrayTurn2";
    CQuarnExpArrayTurn2(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, BYTE type = 0,
                        signed char upNote = 0, signed char downNote = 0)
        : CQuarnExpArrayTurn(pOwner, evntNo, pSrc, type, upNote, downNote)
    {
    }
    CQuarnExpArrayTurn2& operator=(const CQuarnExpArrayTurn2& other) = default;
    const char* ClassName() const override { return kClassName; }
    int ConvToWrk() override { return ConvToWrkTurn(kOffers25, false); }
    int ConvToWrk2() override { return DelFirstNote(); }
};

class CQuarnExpArrayTurn3 : public CQuarnExpArrayTurn {
public:
    static constexpr const char* kClassName = "CQuarnExpArrayTurn3";
    CQuarnExpArrayTurn3(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, BYTE type = 0,
                        signed char upNote = 0, signed char downNote = 0)
        : CQuarnExpArrayTurn(pOwner, evntNo, pSrc, type, upNote, downNote)
    {
    }
    CQuarnExpArrayTurn3& operator=(const CQuarnExpArrayTurn3& other) = default;
    const char* ClassName() const override { return kClassName; }
    int ConvToWrk() override { return ConvToWrkTurn(kOffers36, false); }
    int ConvToWrk2() override { return DelFirstNote(); }
};

// Diatonic neighbours; UpNote and DownNote are 1.
class CQuarnExpArrayTurn4 : public CQuarnExpArrayTurn {
public:
    static constexpr const char* kClassName = "CQuarnExpArrayTurn4";
    CQuarnExpArrayTurn4(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, BYTE type = 0,
                        signed char temp = 0, signed char upShift = 0, signed char downShift = 0)
        : CQuarnExpArrayTurn(pOwner, evntNo, pSrc, type, 1, 1, temp, upShift, downShift)
    {
    }
    CQuarnExpArrayTurn4& operator=(const CQuarnExpArrayTurn4& other) = default;
    const char* ClassName() const override { return kClassName; }
    int ConvToWrk() override { return ConvToWrkTurn(kOffers14, true); }
    int ConvToWrk2() override { return DelFirstNote(); }
};

class CQuarnExpArrayTurn5 : public CQuarnExpArrayTurn {
public:
    static constexpr const char* kClassName = "CQuarnExpArrayTurn5";
    CQuarnExpArrayTurn5(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, BYTE type = 0,
                        signed char temp = 0, signed char upShift = 0, signed char downShift = 0)
        : CQuarnExpArrayTurn(pOwner, evntNo, pSrc, type, 1, 1, temp, upShift, downShift)
    {
    }
    CQuarnExpArrayTurn5& operator=(const CQuarnExpArrayTurn5& other) = default;
    const char* ClassName() const override { return kClassName; }
    int ConvToWrk() override { return ConvToWrkTurn(kOffers25, true); }
    int ConvToWrk2() override { return DelFirstNote(); }
};

class CQuarnExpArrayTurn6 : public CQuarnExpArrayTurn {
public:
    static constexpr const char* kClassName = "CQuarnExpArrayTurn6";
    CQuarnExpArrayTurn6(CQuarnExpBlk* pOwner, DWORD evntNo, CQuarnExpEvntsIn pSrc = nullptr, BYTE type = 0,
                        signed char temp = 0, signed char upShift = 0, signed char downShift = 0)
        : CQuarnExpArrayTurn(pOwner, evntNo, pSrc, type, 1, 1, temp, upShift, downShift)
    {
    }
    CQuarnExpArrayTurn6& operator=(const CQuarnExpArrayTurn6& other) = default;
    const char* ClassName() const override { return kClassName; }
    int ConvToWrk() override { return ConvToWrkTurn(kOffers36, true); }
    int ConvToWrk2() override { return DelFirstNote(); }
};
