#pragma once
// The host identity of an item the engine wrote into the song: the track,
// block and event position values of the host interface as plain numbers
// (event 0 when the item is a whole block).

#include "platform/WinTypes.h"

class CQuarnEvntID {
public:
    CQuarnEvntID() = default;
    CQuarnEvntID(ULONG trk, ULONG blk, ULONG evnt) : m_ulTrk(trk), m_ulBlk(blk), m_ulEvnt(evnt) {}
    virtual ~CQuarnEvntID() = default;
    CQuarnEvntID(const CQuarnEvntID&) = default;
    CQuarnEvntID& operator=(const CQuarnEvntID&) = default;

    virtual void GetEvntID(ULONG* trk, ULONG* blk, ULONG* evnt) const
    {
        if (trk)
            *trk = m_ulTrk;
        if (blk)
            *blk = m_ulBlk;
        if (evnt)
            *evnt = m_ulEvnt;
    }

private:
    ULONG m_ulTrk = 0;
    ULONG m_ulBlk = 0;
    ULONG m_ulEvnt = 0;
};
