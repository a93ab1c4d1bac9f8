#pragma once
// One row of the Channel Setting page: a work block of the part assignment
// with the layer number shown for it. Through it the page reads and changes
// the port and channel of the block's work track, and looks up the voice the
// song's client channel table records for a port and channel (a key,
// 256 x port + channel). Refers to the separation preferences, the block and
// the table without owning any of them.

#include "platform/WinTypes.h"

class CQuarnArrayCh;
class CQuarnPrefSep;
class CQuarnWrkBlk;

class CQuarnLayerInfoData {
public:
    static constexpr ULONG kCleared = static_cast<ULONG>(-1);

    CQuarnLayerInfoData(const CQuarnPrefSep* sep, ULONG layerNo, CQuarnWrkBlk* blk)
        : m_pSep(sep), m_pBlk(blk), m_ulLayerNo(layerNo)
    {
    }
    virtual ~CQuarnLayerInfoData() = default;

    // Layer number -1, no block.
    void Clear();
    ULONG GetLayerNo() const { return m_ulLayerNo; }
    void SetLayerNo(ULONG no) { m_ulLayerNo = no; }
    int GetWrkBlk(CQuarnWrkBlk** out) const;
    CQuarnWrkBlk* GetWrkBlk() const { return m_pBlk; }
    void SetWrkBlk(CQuarnWrkBlk* blk) { m_pBlk = blk; }
    void SetClientCh(const CQuarnArrayCh* table) { m_pClientCh = table; }

    // Port and channel of the block's track; 1 on success. The port forms
    // need the separation preferences, the channel forms only the track.
    int GetInfo(DWORD* port, DWORD* ch) const;
    int SetInfo(DWORD port, DWORD ch);
    int GetPort(DWORD* port) const;
    int SetPort(DWORD port);
    int GetCh(DWORD* ch) const;
    int SetCh(DWORD ch);

    // The voice of the key in the client channel table; 1 when found, the
    // out-value untouched otherwise.
    int GetProNo(DWORD key, BYTE* out) const;
    int GetBSelMsb(DWORD key, BYTE* out) const;
    int GetBSelLsb(DWORD key, BYTE* out) const;

private:
    // The voice of the key's entry; false when there is none.
    bool Voice(DWORD key, BYTE* program, BYTE* msb, BYTE* lsb) const;

    const CQuarnPrefSep* m_pSep;
    CQuarnWrkBlk* m_pBlk;
    ULONG m_ulLayerNo;
    const CQuarnArrayCh* m_pClientCh = nullptr;
};
