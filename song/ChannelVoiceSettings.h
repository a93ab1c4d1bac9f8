#pragma once
// What the song reads of the per-channel voice settings that the application
// keeps (one setting per MIDI channel, indexed from 0). The application
// implements it; the document holds an optional pointer.

#include "platform/WinTypes.h"

#include <string>

class IChannelVoiceSettings {
public:
    virtual ~IChannelVoiceSettings() = default;

    virtual int GetCount() const = 0;
    // The setting's MIDI channel, 0-15.
    virtual BYTE GetChannel(int index) const = 0;
    // Non-zero when the channel is to be converted.
    virtual LONG GetEnabled(int index) const = 0;
    // Display name of the channel's voice, such as "Trumpet".
    virtual std::string GetVoiceName(int index) const = 0;
    // Written by the conversion after it has converted the channel; 0 before.
    virtual LONG GetResult(int index) const = 0;
};
