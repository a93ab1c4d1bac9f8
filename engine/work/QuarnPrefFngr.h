#pragma once
// The fingering part of the engine preferences: the tuning mode, the limits
// of hand positions and phrases, and the open-string notes of up to eight
// strings (string 0 first).

#include "engine/work/QuarnPrefPart.h"
#include "platform/WinTypes.h"

#include <array>

class CQuarnPrefFngr : public CQuarnPrefPart {
public:
    static constexpr int kKeys = 8;

    CQuarnPrefFngr() { Initialize(); }

    // The defaults, then the open strings of the default mode.
    void Initialize();
    // The open strings of a tuning: 0 four-string bass a fifth down, 1 the
    // six-string guitar, 2 four-string bass, 3 four-string bass an octave
    // down; other modes set nothing. Strings a mode does not name keep theirs.
    void InitOpenKey(int mode);
    void InitOpenKey() { InitOpenKey(m_iMode); }

    int GetMode() const { return m_iMode; }
    int GetHiPos() const { return m_iHiPos; }
    int GetCord() const { return m_iCord; }
    int GetPhsLen() const { return m_iPhsLen; }
    int GetPile() const { return m_iPile; }
    int GetChok() const { return m_iChok; }
    // 0 for a string outside 0..7; setting one there does nothing.
    BYTE GetKey(int index) const;
    void SetKey(int index, BYTE note);

    void SetMode(int v) { m_iMode = v; }
    void SetHiPos(int v) { m_iHiPos = v; }
    void SetCord(int v) { m_iCord = v; }
    void SetPhsLen(int v) { m_iPhsLen = v; }
    void SetPile(int v) { m_iPile = v; }
    void SetChok(int v) { m_iChok = v; }

private:
    int m_iMode = 1;
    int m_iHiPos = 10;
    int m_iCord = 1;
    int m_iPhsLen = 230;
    int m_iPile = 10;
    int m_iChok = 1;
    std::array<BYTE, kKeys> m_byKey{};
};
