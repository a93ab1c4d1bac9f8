#pragma once
// The fingering of one guitar note: fret position, string, finger, choking,
// and the identifier of the song track it was taken from.

#include "platform/WinTypes.h"

class CQuarnFngrInfo {
public:
    CQuarnFngrInfo(LONG pos = 0, BYTE gen = 0, BYTE fng = 0, signed char cho = 0)
        : m_iPos(pos), m_byGen(gen), m_byFng(fng), m_cCho(cho)
    {
    }
    virtual ~CQuarnFngrInfo() = default;
    CQuarnFngrInfo(const CQuarnFngrInfo&) = default;
    CQuarnFngrInfo& operator=(const CQuarnFngrInfo&) = default;

    LONG GetPos() const { return m_iPos; }
    BYTE GetGen() const { return m_byGen; }
    BYTE GetFng() const { return m_byFng; }
    signed char GetCho() const { return m_cCho; }
    DWORD GetOrgTrkID() const { return m_ulOrgTrkID; }
    void SetPos(LONG pos) { m_iPos = pos; }
    void SetGen(BYTE gen) { m_byGen = gen; }
    void SetFng(BYTE fng) { m_byFng = fng; }
    void SetCho(signed char cho) { m_cCho = cho; }
    void SetOrgTrkID(DWORD id) { m_ulOrgTrkID = id; }

private:
    LONG m_iPos;
    BYTE m_byGen;
    BYTE m_byFng;
    signed char m_cCho;
    DWORD m_ulOrgTrkID = 0;
};
