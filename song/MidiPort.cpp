/*
 * Holds the record of one port, gives checked access to its channels and moves it to and from an
 * archive. A device port is stored with both availability flags 0, so it loads as not usable until
 * the flags are set again.
 */
#include "song/MidiPort.h"

#include "platform/Archive.h"

BOOL CMidiPort::GetChData(UINT channel, MidiChannelRecord& out) const
{
    if (channel > 15)
        return FALSE;
    out = m_rec.channels[channel];
    return TRUE;
}

BOOL CMidiPort::SetChData(UINT channel, LONG v0, LONG v1, LONG v2, LONG v3)
{
    if (channel > 15)
        return FALSE;
    m_rec.channels[channel] = MidiChannelRecord{{v0, v1, v2, v3}};
    return TRUE;
}

BOOL CMidiPort::IsUsable(LONG kindMask) const
{
    return (m_rec.kind & kindMask) != 0 && m_rec.present != 0 && m_rec.selected != 0;
}

void CMidiPort::Serialize(Archive& ar)
{
    if (ar.IsStoring()) {
        ar << m_rec.kind;
        ar.WriteString(m_rec.name);
        ar << m_rec.device << m_rec.value;
        // A device port's availability belongs to the machine, not the file.
        if (m_rec.kind == PortKind::Device)
            ar << LONG(0) << LONG(0);
        else
            ar << m_rec.present << m_rec.selected;
        ar.WriteString(GuidToString(m_rec.id));
        return;
    }
    // A new record starts with zeroed channels, and m_rec is replaced only after the last field
    // has been read, in the order they were stored.
    MidiPortRecord rec;
    ar >> rec.kind;
    rec.name = ar.ReadString();
    ar >> rec.device >> rec.value >> rec.present >> rec.selected;
    rec.id = GuidFromString(ar.ReadString()).value_or(GUID{});
    m_rec = rec;
}
