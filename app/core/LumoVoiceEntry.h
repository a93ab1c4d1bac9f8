#pragma once
// One target voice offered in a channel's voice list: the bank and program
// it is selected with, its display name and its three pictures.

#include "app/core/LumoVoiceTable.h"
#include "platform/WinTypes.h"

#include <string>

class CLumoVoiceEntry {
public:
    CLumoVoiceEntry() = default;
    CLumoVoiceEntry(const LumoVoice::Record& record, std::string name);

    // Clears key, pictures and name.
    void Init();
    // The voice type the name stands for (both bass namings accepted), 58
    // for "Other", 0 for an unknown name.
    int GetType() const;

    BYTE m_byMsb = 0;
    BYTE m_byLsb = 0;
    BYTE m_byPro = 0;
    std::string m_strName;
    LONG m_iPictSmall = 0;
    LONG m_iPictSmall2 = 0;
    LONG m_iPictLarge = 0;
};
