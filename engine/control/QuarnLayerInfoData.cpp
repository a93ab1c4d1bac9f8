/*
 * Reads and changes a row's port and channel directly on the work track that owns its block, so
 * rows whose blocks share a track see each other's changes. Voice lookups take a separate path
 * through the client table, using the key passed in rather than the row's own port and channel.
 * The getters write their out-values only on success, and a null out pointer turns them into a
 * plain test.
 */
#include "engine/control/QuarnLayerInfoData.h"

#include "engine/work/QuarnArrayCh.h"
#include "engine/work/QuarnWrkBlk.h"
#include "engine/work/QuarnWrkTrk.h"

// Only the number and block are reset; the preferences and client table stay set.
void CQuarnLayerInfoData::Clear()
{
    m_ulLayerNo = kCleared;
    m_pBlk = nullptr;
}

int CQuarnLayerInfoData::GetWrkBlk(CQuarnWrkBlk** out) const
{
    if (!m_pBlk)
        return 0;
    if (out)
        *out = m_pBlk;
    return 1;
}

namespace {

// A row without a block and a block without an owner both give null, which the callers answer with
// 0.
CQuarnWrkTrk* TrackOf(CQuarnWrkBlk* blk) { return blk ? blk->GetOwner() : nullptr; }

} // namespace

int CQuarnLayerInfoData::GetInfo(DWORD* port, DWORD* ch) const
{
    const CQuarnWrkTrk* trk = m_pSep ? TrackOf(m_pBlk) : nullptr;
    if (!trk)
        return 0;
    if (port)
        *port = trk->GetPort();
    if (ch)
        *ch = trk->GetCh();
    return 1;
}

int CQuarnLayerInfoData::SetInfo(DWORD port, DWORD ch)
{
    CQuarnWrkTrk* trk = m_pSep ? TrackOf(m_pBlk) : nullptr;
    if (!trk)
        return 0;
    trk->SetPort(port);
    trk->SetCh(ch);
    return 1;
}

int CQuarnLayerInfoData::GetPort(DWORD* port) const { return GetInfo(port, nullptr); }

int CQuarnLayerInfoData::SetPort(DWORD port)
{
    CQuarnWrkTrk* trk = m_pSep ? TrackOf(m_pBlk) : nullptr;
    if (!trk)
        return 0;
    trk->SetPort(port);
    return 1;
}

int CQuarnLayerInfoData::GetCh(DWORD* ch) const
{
    const CQuarnWrkTrk* trk = TrackOf(m_pBlk);
    if (!trk)
        return 0;
    if (ch)
        *ch = trk->GetCh();
    return 1;
}

int CQuarnLayerInfoData::SetCh(DWORD ch)
{
    CQuarnWrkTrk* trk = TrackOf(m_pBlk);
    if (!trk)
        return 0;
    trk->SetCh(ch);
    return 1;
}

// Succeeds only with a table, an index that is not negative and a 0 from GetVoice. Port 1 and
// channel 5, for example, are looked up as key 261.
bool CQuarnLayerInfoData::Voice(DWORD key, BYTE* program, BYTE* msb, BYTE* lsb) const
{
    if (!m_pClientCh)
        return false;
    const int index = m_pClientCh->SearchOrigiCh(key);
    return index >= 0 && m_pClientCh->GetVoice(index, program, msb, lsb) == 0;
}

int CQuarnLayerInfoData::GetProNo(DWORD key, BYTE* out) const
{
    // Locals take all three values, so the caller's byte is written only after a successful
    // lookup.
    BYTE program = 0, msb = 0, lsb = 0;
    if (!Voice(key, &program, &msb, &lsb))
        return 0;
    if (out)
        *out = program;
    return 1;
}

int CQuarnLayerInfoData::GetBSelMsb(DWORD key, BYTE* out) const
{
    BYTE program = 0, msb = 0, lsb = 0;
    if (!Voice(key, &program, &msb, &lsb))
        return 0;
    if (out)
        *out = msb;
    return 1;
}

int CQuarnLayerInfoData::GetBSelLsb(DWORD key, BYTE* out) const
{
    BYTE program = 0, msb = 0, lsb = 0;
    if (!Voice(key, &program, &msb, &lsb))
        return 0;
    if (out)
        *out = lsb;
    return 1;
}
