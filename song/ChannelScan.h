#pragma once
// The two steps that follow a read: the channel scan writes each channel's
// bank and program before its first note (from channel messages or XG
// multi-part set-up messages) and the facts that keep it from conversion
// into the channel voice settings; the grid estimate finds the note grid
// that fits the enabled channels best. Settings are paired with the MIDI
// track of their channel (the first one, when several tracks carry the same
// channel on different ports). It reads the song and owns nothing.

#include "platform/WinTypes.h"
#include "song/SongEvent.h"

#include <vector>

class CVolantrixDoc;
class CTrack;
class IChannelVoiceSettings;

class CChannelScan {
public:
    static constexpr LONG NoTime = 2147483647;
    static constexpr LONG DefaultGrid = 240;

    explicit CChannelScan(const CVolantrixDoc* doc) : m_pDoc(doc) {}

    // Always TRUE with a document and settings.
    BOOL ScanChannels(IChannelVoiceSettings* settings) const;
    LONG EstimateGrid(const IChannelVoiceSettings* settings, LONG defaultGrid = DefaultGrid) const;

    // A collected event: absolute time, the track's channel and
    // transposition applied, as the writer collects a track.
    struct Item {
        LONG time = 0;
        DWORD type = 0;
        DWORD channel = 0;
        BYTE data[4] = {};
        const BYTE* block = nullptr;
        DWORD size = 0;
    };
    static std::vector<Item> CollectTrack(const CTrack& track);

    // XG multi-part set-up for a channel, before (and at) the first note.
    struct XgVoice {
        BYTE msb = 0;
        BYTE lsb = 0;
        BYTE program = 0;
        LONG time = 0;
        bool programFound = false;
    };
    static XgVoice ScanXgPartSetup(const std::vector<Item>& source, int channel, LONG firstNoteTime);
    // Program changes of the channel's part at or after the first note, and
    // the Lumo Voice programs among all of them.
    static void CountXgPartPrograms(const std::vector<Item>& source, int channel, LONG firstNoteTime, int& changes,
                                    int& lumoPrograms);

private:
    const CVolantrixDoc* m_pDoc;
};
