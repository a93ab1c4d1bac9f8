/*
 * Keeps one voice setting per MIDI channel and passes the song scan's findings to it. After Reset,
 * the source voice and scan facts are stored first and UpdateVoiceType then evaluates them;
 * storing alone decides nothing.
 */
#include "app/core/LumoChInfoArray.h"

CLumoChInfoArray::CLumoChInfoArray(CModelManager* manager)
{
    for (auto& channel : m_channels)
        channel = std::make_unique<CLumoChInfo>(manager);
}

void CLumoChInfoArray::Reset()
{
    for (int i = 0; i < Count; ++i) {
        at(i).Init();
        // Init sets the channel number to 0, so it has to be written afterwards.
        at(i).m_byCh = static_cast<BYTE>(i);
    }
}

void CLumoChInfoArray::SetSourceVoice(int index, BYTE bankMsb, BYTE bankLsb, BYTE program)
{
    // An index outside 0-15 makes at() throw std::out_of_range; a negative one becomes a huge
    // size_t and throws too.
    CLumoChInfo& channel = at(index);
    channel.m_bySrcMsb = bankMsb;
    channel.m_bySrcLsb = bankLsb;
    channel.m_bySrcPro = program;
}

void CLumoChInfoArray::SetScanFacts(int index, const ChannelScanFacts& facts)
{
    CLumoChInfo& channel = at(index);
    channel.m_bMultiPro = facts.severalPrograms != 0;
    channel.m_bNoNote = facts.noNotes != 0;
    channel.m_bLumoPro = facts.lumoProgram != 0;
    channel.m_bLowStrings = facts.notesBelow36 != 0;
    channel.m_bLowVocal = facts.notesBelow24 != 0;
}

ChannelScanFacts CLumoChInfoArray::GetScanFacts(int index) const
{
    const CLumoChInfo& channel = at(index);
    ChannelScanFacts facts;
    facts.severalPrograms = channel.m_bMultiPro;
    facts.noNotes = channel.m_bNoNote;
    facts.lumoProgram = channel.m_bLumoPro;
    facts.notesBelow36 = channel.m_bLowStrings;
    facts.notesBelow24 = channel.m_bLowVocal;
    return facts;
}

// Call this after UpdateVoiceType, since evaluating with a current model sets both flags again.
void CLumoChInfoArray::DisableChannel(int index)
{
    // The channel's default goes too, so resetting its strip keeps it off.
    at(index).m_bEnable = 0;
    at(index).m_bDefEnable = 0;
}
