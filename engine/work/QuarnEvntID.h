#pragma once
// The host identity of an item the engine wrote into the song: its track,
// block and event positions in the host interface (event none when the item
// is a whole block).

#include "platform/WinTypes.h"

class CQuarnEvntID {
public:
    CQuarnEvntID() = default;
    CQuarnEvntID(POSITION trk, POSITION blk, POSITION evnt) : m_posTrk(trk), m_posBlk(blk), m_posEvnt(evnt) {}
    virtual ~CQuarnEvntID() = default;
    CQuarnEvntID(const CQuarnEvntID&) = default;
    CQuarnEvntID& operator=(const CQuarnEvntID&) = default;

    void GetEvntID(POSITION* trk, POSITION* blk, POSITION* evnt) const
    {
        if (trk)
            *trk = m_posTrk;
        if (blk)
            *blk = m_posBlk;
        if (evnt)
            *evnt = m_posEvnt;
    }
    POSITION GetTrk() const { return m_posTrk; }
    POSITION GetBlk() const { return m_posBlk; }
    POSITION GetEvnt() const { return m_posEvnt; }

private:
    POSITION m_posTrk = nullptr;
    POSITION m_posBlk = nullptr;
    POSITION m_posEvnt = nullptr;
};
