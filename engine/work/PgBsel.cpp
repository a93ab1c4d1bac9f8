/*
 * Records voice selection messages in time order, works out from them the voice in force at a
 * given time, and removes the messages from the host's song. Insertion keeps the order that the
 * lookup relies on to stop early; deletion leaves the entries in the list, so lookups still work
 * afterwards.
 */
#include "engine/work/PgBsel.h"

#include "engine/work/QuarnXgPart.h"
#include "engine/work/TimeOrderedList.h"

void CPgBselEvnt::GetEventIDs(POSITION* trk, POSITION* blk, POSITION* evnt) const
{
    if (trk)
        *trk = m_posTrack;
    if (blk)
        *blk = m_posBlock;
    if (evnt)
        *evnt = m_posEvent;
}

void CPgBselEvnt::SetEventIDs(POSITION trk, POSITION blk, POSITION evnt)
{
    m_posTrack = trk;
    m_posBlock = blk;
    m_posEvent = evnt;
}

void CPgBsel::InsertEvnt(std::unique_ptr<CPgBselEvnt> evnt)
{
    // SetPgBselList may have left no list at all.
    if (!m_pList)
        m_pList = std::make_unique<CPgBselList>();
    InsertByTime(*m_pList, std::move(evnt));
}

void CPgBsel::ClearPgBselList()
{
    if (m_pList)
        m_pList->RemoveAll();
}

int CPgBsel::GetPgBselByTime(LONGLONG time, BYTE* msb, BYTE* lsb, BYTE* pro, int drum) const
{
    if (!msb || !lsb || !pro)
        return 1;
    *msb = drum ? 127 : 0;
    *lsb = 0;
    *pro = 0;
    // Without a list the defaults just written are the answer.
    if (!m_pList)
        return 0;
    for (const CPgBselEvnt* e : *m_pList) {
        // The list is in time order: what comes later has not happened yet.
        if (e->GetTime() > time)
            break;
        if (e->GetVal() > 127)
            continue;
        // With MSB 64 at 0, program 5 at 480 and program 9 at 960, time 480 gives 64, 0 and 5.
        switch (e->GetKind()) {
        case CPgBselEvnt::kBSelMsb: *msb = e->GetVal(); break;
        case CPgBselEvnt::kBSelLsb: *lsb = e->GetVal(); break;
        case CPgBselEvnt::kProNo: *pro = e->GetVal(); break;
        default: break;
        }
    }
    return 0;
}

void CPgBsel::DeleteAllEvnt()
{
    if (!m_pHost || !m_pList)
        return;
    for (CPgBselEvnt* e : *m_pList) {
        MPPOS pos;
        e->GetEventIDs(&pos.track, &pos.block, &pos.event);
        if (!pos.track || !pos.block || !pos.event)
            continue;
        // A position may have been reused since the scan: only the message
        // recorded there is deleted.
        tagMPEVENT ev;
        QuarnXgPart msg;
        // The order matters: the event's block is read only once the host has delivered an event
        // and it is a SysEx.
        const bool same = SUCCEEDED(m_pHost->GetData(&pos, MP_KIND_EVENT, &ev, 0)) && ev.type == MP_EVENT_SYSEX &&
                          CQuarnXgPart::IsParam(ev.block, ev.length, CQuarnXgPart::kAnyDevice,
                                                CQuarnXgPart::kLongerThan6, static_cast<BYTE>(e->GetKind()), &msg) &&
                          msg.value == e->GetVal();
        MPFreeEvent(ev);
        if (same)
            m_pHost->DeleteData(MP_KIND_EVENT, &pos);
        // Forgotten even when the message no longer matched, so a second call skips the entry.
        e->SetEventIDs(nullptr, nullptr, nullptr);
    }
}
