// The named-item locator of a block: finds the block's item (a sound or
// video clip placed at the block start) and where playback stands in it.

#include "song/Block.h"
#include "song/VolantrixDoc.h"

void CBlock::LocateNamedItem(LONG tick)
{
    m_named = NamedItemCache();
    if (IsLink())
        return;
    for (POSITION pos = m_events.GetHeadPosition(); pos; pos = m_events.Next(pos)) {
        const SongEventRecord& rec = m_events.GetAt(pos)->Record();
        if (rec.type == EventType::NamedItem) {
            if (!m_named.item && rec.time == 0 && GetNamedItemValues(rec, m_named.first, m_named.second)) {
                m_named.item = pos;
                if (const char16_t* name = GetNamedItemName(rec))
                    m_named.name = name;
                const LONGLONG fromStart =
                    m_pDoc ? m_pDoc->TickToRefTime(tick) - m_pDoc->TickToRefTime(m_rec.start) : 0;
                m_named.playPosition = m_named.first + fromStart;
            }
        } else if (!m_named.nextEvent && LONGLONG(m_rec.start) + rec.time >= tick) {
            m_named.nextEvent = pos;
        }
    }
}

LONGLONG CBlock::NamedItemPlayPosition(LONG tick, LONGLONG tempo) const
{
    if (m_named.playPosition >= m_named.first && m_named.playPosition <= m_named.second)
        return m_named.playPosition;
    return m_named.first + (LONGLONG(m_rec.start) - tick) * tempo * 10 / 960;
}
