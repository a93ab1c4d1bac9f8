#pragma once
// The per-channel voice settings that the application keeps (one setting per
// MIDI channel, indexed from 0): what the writer, the document and the
// channel scan read and write of them. The application implements it; the
// document reaches it through the model library or a pointer it is given.

#include "platform/WinTypes.h"

#include <string>

// What the channel scan found out about a channel.
struct ChannelScanFacts {
    LONG severalPrograms = 0; // a program change after the first note
    LONG noNotes = 0;
    LONG lumoProgram = 0; // a program of the Lumo Voice bank
    LONG notesBelow36 = 0;
    LONG notesBelow24 = 0;
};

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

    // Re-initialises every setting and numbers the channels 0-15 (when the
    // settings have no model library that does it).
    virtual void Reset() {}
    // The source bank and program found before the channel's first note.
    virtual BYTE GetBankMsb(int index) const { return 0; }
    virtual BYTE GetBankLsb(int index) const { return 0; }
    virtual BYTE GetProgram(int index) const { return 0; }
    virtual void SetSourceVoice(int index, BYTE bankMsb, BYTE bankLsb, BYTE program) {}
    virtual void SetScanFacts(int index, const ChannelScanFacts& facts) {}
    virtual ChannelScanFacts GetScanFacts(int index) const { return {}; }
    // Recomputes the detected voice type from the source voice through the
    // current model and sets the enabled flag when the model offers it.
    virtual void UpdateVoiceType(int index) {}
    // The reason the channel cannot or should not be converted ("" when
    // none); answers 0 when it cannot be converted, 1 otherwise.
    virtual int GetNotice(int index, std::string& text) const
    {
        text.clear();
        return 1;
    }
    // Clears the enabled flag and the second conversion switch.
    virtual void DisableChannel(int index) {}
};
