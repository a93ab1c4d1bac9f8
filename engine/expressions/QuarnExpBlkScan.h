#pragma once
// Searches and edits of one work block near an event of it, for the
// expressions that act at every matched note (controller and packed values
// at notes, legato by pitch bend): every walk starts at that event's place
// in the block's time-ordered list instead of at the list's head or tail,
// so the work done for one note does not grow with the block. On a block
// in time order the results are those of the toolbox's list forms
// (CQuarnWrkUtil): the next note-on, the value in force, the events of a
// time range, and a new event after (or before) the events of its time.
// Refers to the block and the event; owns nothing.

#include "engine/work/QuarnWrkBlk.h"
#include "engine/work/QuarnWrkEvnt.h"
#include "platform/WinTypes.h"

#include <memory>

class CQuarnWrk;

class CQuarnExpBlkScan {
public:
    static constexpr LONGLONG kNoTime = 0x7FFFFFFFFFFFFFFF;

    // The anchor lies in the block's list and stays there while the scan
    // is used (the scan never deletes a note-on).
    CQuarnExpBlkScan(CQuarnWrk* pWrk, CQuarnWrkBlk* pBlk, const CQuarnWrkEvnt* pAnchor)
        : m_pWrk(pWrk), m_pBlk(pBlk), m_pAnchor(pAnchor)
    {
    }
    CQuarnWrk* Wrk() const { return m_pWrk; }
    CQuarnWrkBlk* Blk() const { return m_pBlk; }

    // The first event at or after t; none past the tail.
    POSITION Seek(LONGLONG t) const;
    // The first event after t; none past the tail.
    POSITION SeekAfter(LONGLONG t) const { return t == kNoTime ? nullptr : Seek(t + 1); }
    // The first note-on after t (with bAt, at or after t); kNoTime and
    // *pFound 0 when there is none.
    LONGLONG NextNoteOn(LONGLONG t, bool bAt, int* pFound) const;

    // The last matching event at or before t; none when there is none.
    template <class Match>
    CQuarnWrkEvnt* LastAtOrBefore(LONGLONG t, Match match) const
    {
        const CQuarnWrkEvntOwnList* list = m_pBlk->GetEvntList();
        const POSITION after = SeekAfter(t);
        for (POSITION p = after ? CQuarnWrkEvntOwnList::Prev(after) : list->GetTailPosition(); p;
             p = CQuarnWrkEvntOwnList::Prev(p))
            if (CQuarnWrkEvnt* e = list->GetAt(p); match(e))
                return e;
        return nullptr;
    }
    // fn(event) for every matching event with from <= time <= to, in order.
    template <class Match, class Fn>
    void Each(LONGLONG from, LONGLONG to, Match match, Fn fn) const
    {
        const CQuarnWrkEvntOwnList* list = m_pBlk->GetEvntList();
        for (POSITION p = Seek(from); p && list->GetAt(p)->GetTime() <= to; p = CQuarnWrkEvntOwnList::Next(p))
            if (CQuarnWrkEvnt* e = list->GetAt(p); match(e))
                fn(e);
    }
    // Removes and deletes every matching event with from <= time <= to.
    template <class Match>
    void Erase(LONGLONG from, LONGLONG to, Match match)
    {
        const CQuarnWrkEvntOwnList* list = m_pBlk->GetEvntList();
        for (POSITION p = Seek(from); p && list->GetAt(p)->GetTime() <= to;) {
            const POSITION at = p;
            p = CQuarnWrkEvntOwnList::Next(p);
            if (list->GetAt(at) != m_pAnchor && match(list->GetAt(at)))
                m_pBlk->Remove(at);
        }
    }
    // A new event of the block at t, with status and data bytes 1 to 3,
    // inserted after the events of its time (with bBefore, before them),
    // registered in the work and marked created; none (and the failure in
    // *pResult) when it could not be made. Not for note-ons, which keep an
    // order by key among themselves.
    CQuarnWrkEvnt* Insert(LONGLONG t, BYTE status, BYTE p1, BYTE p2, BYTE p3, bool bBefore, int* pResult);

private:
    CQuarnWrk* m_pWrk;
    CQuarnWrkBlk* m_pBlk;
    const CQuarnWrkEvnt* m_pAnchor;
};
