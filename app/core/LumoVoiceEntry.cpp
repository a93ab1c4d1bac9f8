/*
 * Carries one voice for a channel's list and finds its type again from its name.
 */
#include "app/core/LumoVoiceEntry.h"

#include <utility>

CLumoVoiceEntry::CLumoVoiceEntry(const LumoVoice::Record& record, std::string name)
    : m_byMsb(record.msb), m_byLsb(record.lsb), m_byPro(record.program), m_strName(std::move(name)),
      m_iPictSmall(record.pictSmall), m_iPictSmall2(record.pictSmall2), m_iPictLarge(record.pictLarge)
{
}

void CLumoVoiceEntry::Init() { *this = CLumoVoiceEntry(); }

int CLumoVoiceEntry::GetType() const
{
    // The search starts at 1 because type 0 has an empty name. "ElectricBass(Slap)" and
    // "FingerBass(Slap)" both give 19.
    for (int type = 1; type <= LumoVoice::Other; ++type) {
        if (m_strName == LumoVoice::TypeName(type, false) || m_strName == LumoVoice::TypeName(type, true))
            return type;
    }
    return LumoVoice::NotDetected;
}
